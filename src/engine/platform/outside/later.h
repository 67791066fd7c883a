#pragma once

#include <functional>

namespace zv {

/// Calls in the next frame, also while the game is paused. An outside service never answers inside the request.
void AnswerLater(std::function<void()> answer);

}  // namespace zv
