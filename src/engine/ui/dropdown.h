#pragma once

#include "engine/ui/button.h"

namespace zv::ui {

class Text;

/// One choice from a list that opens when it is clicked.
class Dropdown : public Behaviour<Dropdown, Button> {
public:
    std::vector<std::string> options;
    Event<int> onChanged;
    Ref<Text> label;
    /// Inactive while closed. Its first child, an inactive button with a text, is copied for each option.
    Ref<Object> list;

    int index() const { return index_; }
    /// Empty when there are no options.
    std::string chosen() const;
    /// Closes the list, and raises `onChanged` if the choice changes.
    void Choose(int index);
    std::vector<HandlerName> handlerNames() const override { return NamesOf(onChanged); }

private:
    void OnClicked() override;
    void Arrange() override;
    void Open();
    Look look() const override { return {}; }

    int index_ = 0;
};

}  // namespace zv::ui
