# make play: install what is missing, build, start the game.   make test: install, build, run every test.
DEBS := build-essential cmake pkg-config git clang-format \
        libbox2d-dev libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core libsdl2-mixer-dev libsdl2-image-dev \
        nlohmann-json3-dev libspdlog-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev \
        xvfb xauth valgrind
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS := $(shell nproc)
SOURCES = $(shell git ls-files -co --exclude-standard -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 2>/dev/null)

.PHONY: deps play build test test-build format format-check bench clean

deps:
	@missing=""; for p in $(DEBS); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y $$missing; \
	fi

build: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DRC_TESTS=OFF >/dev/null
	cmake --build build/release -j$(JOBS)

play: build
	./build/release/ragclash

test-build: deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
	  -DRC_WERROR=ON -DRC_SANITIZE=ON >/dev/null
	cmake --build build/test -j$(JOBS)

test: format-check test-build
	cd build/test && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j$(JOBS)

format:
	clang-format -i $(SOURCES)

format-check: deps
	@clang-format --dry-run --Werror $(SOURCES) || { echo "Formatting differs: run 'make format'"; exit 1; }

bench: deps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DRC_TESTS=OFF -DRC_BENCH=ON >/dev/null
	cmake --build build/bench -j$(JOBS)
	bash bench/run.sh build/bench

clean:
	rm -rf build
