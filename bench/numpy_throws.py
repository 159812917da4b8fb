#!/usr/bin/python3
"""The throws of one 3-against-2 battle (300000 x 5 dice), vectorised with numpy: both sides'
dice sorted highest first, the two pairs compared, the losses counted. A yardstick for the
whole velmoran process doing the same battle (bench/command_line_bench.sh).

With --repeat N it times the job alone N times inside one interpreter (no start-up, no
import) and prints the median in milliseconds; otherwise it runs the job once and prints the
attacker's and the defender's losses."""

import argparse
import statistics
import time

import numpy as np

THROWS = 300000


def battle(rng):
    attack = -np.sort(-rng.integers(1, 7, size=(THROWS, 3), dtype=np.int8), axis=1)
    defend = -np.sort(-rng.integers(1, 7, size=(THROWS, 2), dtype=np.int8), axis=1)
    paired = attack[:, :2]
    defender_losses = int(np.count_nonzero(paired > defend))
    attacker_losses = int(np.count_nonzero(paired < defend))
    return attacker_losses, defender_losses


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--repeat", type=int, default=0)
    args = parser.parse_args()
    rng = np.random.default_rng()
    if args.repeat <= 0:
        print(*battle(rng))
        return
    times = []
    for _ in range(args.repeat):
        start = time.perf_counter()
        battle(rng)
        times.append((time.perf_counter() - start) * 1000)
    print(f"numpy job alone: median {statistics.median(times):.2f} ms, "
          f"min {min(times):.2f} ms over {args.repeat} runs")


if __name__ == "__main__":
    main()
