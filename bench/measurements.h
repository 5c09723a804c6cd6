// The measurements of the benchmark, one file each; main.cpp runs them in this order.
#pragma once

namespace kelvoran::bench {

class Bench;

// The layout #1 converter on Bible-like texts of 4.5 MB and 45 MB.
void measureLayout1(Bench& bench);

}  // namespace kelvoran::bench
