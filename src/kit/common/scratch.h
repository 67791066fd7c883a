#pragma once

#include <vector>

namespace zv::Kelvro {

/// A borrowed, empty list for the results of a query. It allocates nothing once the game is warm, and a handler that
/// starts a query of its own while the list is being walked gets another one.
template <class T>
class Scratch {
public:
    Scratch() {
        if (spare_.empty()) return;
        items_ = std::move(spare_.back());
        spare_.pop_back();
    }
    ~Scratch() {
        items_.clear();
        spare_.push_back(std::move(items_));
    }
    Scratch(const Scratch&) = delete;

    std::vector<T>& operator*() { return items_; }
    std::vector<T>* operator->() { return &items_; }

private:
    static inline std::vector<std::vector<T>> spare_;
    std::vector<T> items_;
};

}  // namespace zv::Kelvro
