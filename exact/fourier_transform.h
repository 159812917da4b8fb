#pragma once

// The discrete Fourier transform of a power-of-two length, in place, as the walk's powers need
// it.

#include <complex>
#include <cstddef>
#include <vector>

namespace mMain {

// a[k] becomes the sum of a[j] e^(-2 pi i j k / n), n = a.size() a power of two.
void Transform(std::vector<std::complex<double>>& a);

// The roots e^(-2 pi i k / n) for k below n / 2, n a power of two from 2 on: at[k * stride].
// They stay until the thread asks for more.
struct HalfRoots {
    const std::complex<double>* at;
    std::size_t stride;

    std::complex<double> operator[](std::size_t k) const { return at[k * stride]; }
};
HalfRoots HalfRootsOf(std::size_t n);

}  // namespace mMain
