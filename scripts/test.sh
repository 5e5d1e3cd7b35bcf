#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh" test
build="$root/build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKS_BUILD_TESTS=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)"
status=0

# Every C++ source in the repository's format; the files that are not are listed and the
# run fails, but the other checks still run.
bash "$root/scripts/format.sh" --check || status=1

# The fuzz targets: a clang build of their own, instrumented with ASan and UBSan, each run
# briefly on its corpus (kept between runs in build/fuzz/corpus). KS_FUZZ_SECONDS changes
# the time per target. An allocation out of proportion to an input fails the run: no single
# one past 64 MB, no process past 1 GB. The save reader takes inputs up to 64 KiB, so a
# blow-up shows past the base its own check allows. The same build makes the game and the
# suites that play scenes, which run under the same sanitizers below.
fuzz="$build/fuzz"
seconds=${KS_FUZZ_SECONDS:-20}
if command -v clang++ >/dev/null 2>&1; then
  # It takes the main build's resources, and -O1 with line tables only builds it sooner.
  CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DKS_RESOURCES_FROM="$build/resources" \
    -DKS_BUILD_FUZZ=ON -DKS_BUILD_TESTS=ON -DKS_BUILD_BENCH=OFF -DKS_BUILD_SDL=OFF >/dev/null
  targets=$(cmake --build "$fuzz" --target help | sed -n 's/^\.\.\. \(fuzz_[A-Za-z0-9_]*\).*/\1/p')
  if [ -n "$targets" ]; then
    # shellcheck disable=SC2086
    cmake --build "$fuzz" --parallel "$(nproc)" --target $targets
    for t in $targets; do
      mkdir -p "$fuzz/corpus/$t"
      extra=()
      case $t in
        fuzz_save_reader) extra=(-max_len=65536) ;;
      esac
      echo "Fuzzing $t for $seconds s"
      if ! "$fuzz/fuzz/$t" -max_total_time="$seconds" -print_final_stats=1 \
          -rss_limit_mb=1024 -malloc_limit_mb=64 ${extra[@]+"${extra[@]}"} \
          -artifact_prefix="$fuzz/$t-" "$fuzz/corpus/$t" >"$fuzz/$t.log" 2>&1; then
        tail -n 40 "$fuzz/$t.log"
        echo "FAILED: fuzz target $t found a fault (input kept as $fuzz/$t-*)"
        status=1
      fi
    done
  fi
else
  echo "clang++ is missing: the fuzz targets were not run"
  status=1
fi

# The game's scenes under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, in
# the fuzz targets' build: the suites that play the title, home, battle, tower and kitchen
# scenes and the overlays, the committed replays (the game run as a program), the save's
# own suite and a few stages of sim. The first report ends the process that makes it, and
# so fails the run. The window backend stays out of this build: the scenes run headless.
if [ -d "$fuzz" ] && command -v clang++ >/dev/null 2>&1; then
  suites="platform_tests startup_tests home_tests home_overlay_tests battle_tests towers_tests
    restaurant_tests replay_tests progress_tests"
  sanitized=(env "ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:check_initialization_order=1"
    "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1" "KS_RESOURCES=$build/resources")
  # shellcheck disable=SC2086
  if cmake --build "$fuzz" --parallel "$(nproc)" --target $suites kitchen-siege \
      kitchen-siege-tool; then
    # run_sanitized NAME COMMAND...: the output is kept as build/fuzz/NAME.log.
    run_sanitized() {
      local log="$fuzz/$1.log"
      shift
      if ! (cd "$fuzz/tests" && "${sanitized[@]}" "$@") >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "FAILED under the sanitizers: $* (the whole output is in $log)"
        return 1
      fi
    }
    pids=()
    for s in $suites; do
      run_sanitized "$s" "$fuzz/tests/$s" --gtest_brief=1 &
      pids+=($!)
      # No more suites at once than there are cores.
      while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do sleep 1; done
    done
    for stage in 4101 4110 4230 4530; do
      run_sanitized "sim-$stage" "$fuzz/kitchen-siege-tool" sim "$stage" --seed 7 &
      pids+=($!)
      while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do sleep 1; done
    done
    for pid in "${pids[@]}"; do
      wait "$pid" || status=1
    done
  else
    echo "FAILED: the sanitized build of the scene suites"
    status=1
  fi
fi

# The browser build: the game built to WebAssembly (its libraries from the cache folder
# once built) and played in Debian's Chromium at a phone's viewport (tests/web).
# The wasm builds of the json, platform and progress suites run under node first. The
# game is built at -O1 here (half the -O2 build's time on two cores, for the same test);
# KS_WEB_OPT chooses another; KS_WEB=0 leaves the browser build out of the run.
web_log="$build/web-build.log"
if [ "${KS_WEB:-1}" = 0 ]; then
  echo "KS_WEB=0: the browser version is not built or tested"
elif echo "Building the browser version (log: $web_log)" &&
  KS_WEB_OPT=${KS_WEB_OPT:--O1} bash "$root/scripts/web.sh" --no-serve --tests >"$web_log" 2>&1; then
  if ! (cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error >/dev/null &&
    KS_NATIVE_BUILD="$build" node --test page.test.mjs); then
    echo "FAILED: the browser test (screens in $build/web/shots)"
    status=1
  fi
else
  tail -n 40 "$web_log"
  echo "FAILED: the browser version did not build"
  status=1
fi

# The test runner goes last, so its summary closes the output.
(cd "$build" && ctest --output-on-failure --parallel "$(nproc)" --timeout 900) || status=$?
exit $status
