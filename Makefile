# make play: install what is missing, build, start the game.   make test: install, build, run every test.
DEBS := build-essential cmake pkg-config git clang-format \
        libbox2d-dev libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core libsdl2-mixer-dev libsdl2-image-dev \
        nlohmann-json3-dev libspdlog-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev \
        xvfb xauth valgrind clang libclang-rt-14-dev
# Installing and packaging: the package's libraries are found by dpkg-shlibdeps (dpkg-dev, file); the
# installed tree's check validates the menu entry and the metainfo.
DEBS += dpkg-dev file desktop-file-utils appstream
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS := $(shell nproc)
SOURCES = $(shell git ls-files -co --exclude-standard -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 2>/dev/null)

.PHONY: deps play build test test-build format format-check bench balance fuzz soak clean

deps:
	@missing=""; for p in $(DEBS) $(EXTRA_DEBS); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y $$missing; \
	fi

build: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DRC_TESTS=OFF >/dev/null
	cmake --build build/release -j$(JOBS)

play: build
	./build/release/ragclash

# The suite is built and run with both compilers under the sanitizers: each hides faults the other shows.
# Line tables only (-g1): sanitizer traces keep file and line, and the two builds take a fifth less time.
sanitized-build = cmake -S . -B $(1) $(2) -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DRC_WERROR=ON -DRC_SANITIZE=ON >/dev/null && cmake --build $(1) -j$(JOBS)

test-build: deps
	$(call sanitized-build,build/test,)
	$(call sanitized-build,build/test-clang,-DCMAKE_CXX_COMPILER=clang++)

test: format-check test-build
	cd build/test && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j$(JOBS)
	cd build/test-clang && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j$(JOBS)

format:
	clang-format -i $(SOURCES)

format-check: deps
	@clang-format --dry-run --Werror $(SOURCES) || { echo "Formatting differs: run 'make format'"; exit 1; }

bench: deps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DRC_TESTS=OFF -DRC_BENCH=ON >/dev/null
	cmake --build build/bench -j$(JOBS)
	bash bench/run.sh build/bench

# Win rates by computer level and by weapon, from processes on every core (BALANCE_ARGS adds options).
balance: build
	python3 tools/balance.py build/release/ragclash --jobs $(JOBS) --out build/balance $(BALANCE_ARGS)

# An hour of computer duels under the sanitizers (RC_SOAK_MINUTES changes it), with the peak RSS.
soak: test-build
	cd build/test && ASAN_OPTIONS=detect_leaks=1 ./ragclash_tests --gtest_also_run_disabled_tests --gtest_filter='Soak.DISABLED_*'

# Inputs up to 256 KiB, enough to nest far deeper than any reader allows.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= content script prefs
fuzz:
	$(MAKE) deps
	cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DRC_TESTS=OFF -DRC_FUZZ=ON \
	  -DCMAKE_CXX_FLAGS="-O1 -g -fsanitize=fuzzer-no-link,address,undefined" >/dev/null
	cmake --build build/fuzz -j$(JOBS)
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p build/fuzz/corpus/$$t; \
	  echo "fuzzing $$t for $(FUZZ_SECONDS) s"; \
	  ./build/fuzz/$${t}_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=262144 -artifact_prefix=build/fuzz/$$t- \
	    build/fuzz/corpus/$$t tests/fuzz/seeds/$$t || { echo "crash: keep the input in tests/fuzz/regressions/$$t"; exit 1; }; \
	done

# Installing and packaging. make install PREFIX=DIR (default /usr/local; DESTDIR works too);
# make package writes the .deb into build/release/package, with the duel picture the metainfo's
# screenshot address is to serve.
PREFIX ?= /usr/local
.PHONY: install package
install: build
	cmake --install build/release --prefix "$(PREFIX)"

package: build
	cd build/release && cpack -G DEB
	./build/release/ragclash --headless --ai-vs-ai 9,9 --weapons 1,1 --steps 301 \
	  --screenshot build/release/package/duel.png --at 300 >/dev/null

clean:
	rm -rf build
