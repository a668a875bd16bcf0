// Whether a solved pile holds only finite numbers.
#pragma once

namespace zolva {

// The deflections of the last solve and the moments, shears and soil
// reactions they give are all finite numbers.
bool Solved_Pile_Is_Finite();

}  // namespace zolva
