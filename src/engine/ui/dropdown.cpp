/*
 * A click closes an open list or refills a closed one with a copy of the pattern child per option.
 * A copy's click leads to `Choose`, which stores the index that `chosen` reads.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/text.h"

namespace zv::ui {

std::string Dropdown::chosen() const {
    return index_ < std::ssize(options) ? options[index_] : std::string();
}

void Dropdown::Choose(int index) {
    if (list) list->SetActive(false);
    // The lower bound comes last: without options the upper one is -1, and the index must still
    // end at 0.
    index = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
    if (std::exchange(index_, index) != index) onChanged(index);
}

void Dropdown::OnClicked() {
    if (!list) return;
    if (list->activeSelf()) {
        list->SetActive(false);
    } else {
        Open();
    }
}

void Dropdown::Open() {
    const Ref<Object> pattern = list->child(0);
    for (const Ref<Object>& item : list->ChildrenSnapshot()) {
        // The first child has to survive, since the next opening copies it again.
        if (item != pattern) Destroy(item);
    }
    for (int i = 0; i < std::ssize(options); ++i) {
        const Ref<Object> item = Instantiate(pattern, list);
        item->SetName(options[i]);
        item->GetInTree<Text>(Inactive::Include)->text = options[i];
        item->Get<Button>()->onClick.Add(HANDLER(self(), Choose, i));
        item->SetActive(true);
    }
    list->SetActive(true);
}

void Dropdown::Arrange() {
    if (label) label->text = chosen();
}

}  // namespace zv::ui
