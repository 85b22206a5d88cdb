#!/usr/bin/python3
"""Measures the precise engine (ephemeris/) against the Swiss Ephemeris with
its JPL-based files, and PyEphem's colongitude against the same reference.

Run with Debian's Python:  /usr/bin/python3 scripts/accuracy/measure.py [--quick] [--harmonics]
Needs libswe-dev, swe-basic-data and python3-ephem (scripts/install-deps.sh).
Builds compare.cpp with the engine's sources and libswe into build-accuracy/
(the program itself is never linked to libswe) and prints a Markdown table.
With --harmonics it also builds harmonics.cpp and prints the residuals of the
chapter 47 Moon and of the chapter 49 phases fitted on their series' own
arguments, where a faulty row of the tables would stand out.
"""
import glob
import math
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def build(name="compare"):
    out_dir = os.path.join(ROOT, "build-accuracy")
    os.makedirs(out_dir, exist_ok=True)
    program = os.path.join(out_dir, name)
    sources = [os.path.join(ROOT, "scripts", "accuracy", name + ".cpp")]
    sources += sorted(glob.glob(os.path.join(ROOT, "ephemeris", "*.cpp")))
    compiler = os.environ.get("CXX", "g++")
    subprocess.run([compiler, "-std=c++20", "-O2", "-I", ROOT, "-I",
                    os.path.join(ROOT, "scripts", "accuracy"), *sources, "-lswe", "-o", program],
                   check=True)
    return program, out_dir


def pyephem_colongitude(reference_file):
    """Largest, 95% and mean absolute colongitude error of PyEphem, degrees."""
    import ephem
    errors = []
    with open(reference_file) as f:
        for line in f:
            jd, colongitude = (float(x) for x in line.split())
            moon = ephem.Moon(ephem.Date(jd - 2415020.0))
            error = math.degrees(moon.colong) - colongitude
            errors.append(abs((error + 180.0) % 360.0 - 180.0))
    errors.sort()
    return errors[-1], errors[int(0.95 * (len(errors) - 1))], sum(errors) / len(errors), len(errors), ephem.__version__


def main():
    quick = "--quick" in sys.argv
    samples, event_days, lunations = (2000, 60, 400) if quick else (20000, 600, 2472)
    program, out_dir = build()
    reference = os.path.join(out_dir, "colongitude_reference.tsv")
    table = subprocess.run([program, str(samples), str(event_days), reference, str(lunations)],
                           check=True, capture_output=True, text=True).stdout
    print(table)
    largest, p95, mean, count, version = pyephem_colongitude(reference)
    print("PyEphem %s colongitude against the same reference: largest %.3f deg, 95%% %.3f deg, "
          "mean %.3f deg (%d instants)" % (version, largest, p95, mean, count))
    if "--harmonics" in sys.argv:
        harmonics, _ = build("harmonics")
        cache = os.path.join(out_dir, "phase_reference.tsv")
        for args in (["moon", str(samples)], ["phases", cache]):
            print(subprocess.run([harmonics, *args], check=True, capture_output=True,
                                 text=True).stdout)


if __name__ == "__main__":
    main()
