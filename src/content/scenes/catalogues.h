#pragma once

namespace zv {

class DataHolder;

namespace content {

/// Gives a hub that has not woken yet the shipped tunables, campaign and catalogues; throws `DataError`.
void FillHub(DataHolder& hub);

}  // namespace content

}  // namespace zv
