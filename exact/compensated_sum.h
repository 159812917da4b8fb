#pragma once

namespace mMain {

// A sum of many terms of one sign, with the rounding error of each addition carried along
// (Neumaier's summation): hundreds of thousands of terms then add up to within a unit or two in
// the last place.
class CompensatedSum {
public:
    void Add(double x)
    {
        const double t = sum_ + x;
        carry_ += sum_ >= x ? (sum_ - t) + x : (x - t) + sum_;
        sum_ = t;
    }
    double Value() const { return sum_ + carry_; }

private:
    double sum_ = 0;
    double carry_ = 0;
};

}  // namespace mMain
