#pragma once

#include <cstdint>

#include "run_statistics.h"
#include "whole_battle_run.h"

namespace mMain {

// The mean of n values that each lie within [lowest, highest], from their exact sum and sum of
// squares, with its widened interval (WidenedMeanInterval) from two values on.
MeanEstimate SampleMean(std::int64_t n, std::int64_t sum, WideSum squares, double lowest, double highest);

}  // namespace mMain
