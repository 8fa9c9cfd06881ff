#!/bin/sh
# The Debian packages that only the benchmarks need (the program and its tests need none of them):
# MPFR for the references, GSL and Eigen as the libraries compared with, Google Benchmark for the
# timings, and Xvfb for the start-up script. Run it as root or as a user who may use sudo.
set -e
sudo=
[ "$(id -u)" -eq 0 ] || sudo=sudo
$sudo apt-get install -y --no-install-recommends libmpfr-dev libgsl-dev libeigen3-dev \
  libbenchmark-dev xvfb
