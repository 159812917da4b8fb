#!/usr/bin/env bash
# Whole-process speed of the command line, measured with hyperfine (after bash scripts/test.sh
# has built build/app/velmoran; another build's program can be given as the first argument):
#  1. one 3-against-2 battle of 300000 throws, start to exit, against the same throws done with
#     numpy: the numpy job alone (timed inside its interpreter) and as a whole process;
#  2. the sweep 1-6 x 1-6 (36 battles of 300000 throws) on two threads against one;
#  3. exact whole battles of 100000 and 1000000 armies a side against the process floor (the
#     same command with one army a side).
# The machine should be quiet (see uptime): other work on its cores skews both comparisons.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
PROGRAM=${1:-$ROOT/build/app/velmoran}
PYTHON=/usr/bin/python3  # Debian's, with python3-numpy
NUMPY_JOB="$ROOT/bench/numpy_throws.py"

uptime
echo
echo "== One battle of 3 against 2 dice"
"$PYTHON" "$NUMPY_JOB" --repeat 50
hyperfine --shell=none --warmup 10 --runs 100 \
    "$PROGRAM -a 3 -d 2 -s 1 --quiet --format json" \
    "$PYTHON $NUMPY_JOB"
echo
echo "== Sweep 1-6 x 1-6"
hyperfine --shell=none --warmup 1 --runs 10 \
    "$PROGRAM -a 1-6 -d 1-6 -s 1 --quiet --format json --jobs 1" \
    "$PROGRAM -a 1-6 -d 1-6 -s 1 --quiet --format json --jobs 2"
echo
echo "== Exact whole battles against the process floor"
hyperfine --shell=none --warmup 3 --runs 20 \
    "$PROGRAM -a 3 -d 2 --advantage -A 1 -D 1 -n 0" \
    "$PROGRAM -a 3 -d 2 --advantage -A 100000 -D 100000 -n 0" \
    "$PROGRAM -a 3 -d 2 --advantage -A 1000000 -D 1000000 -n 0"
