# Wraps CMake: `make run` sets up, builds and starts the suite in a working
# folder; `make test` sets up, builds and runs the whole test suite.
BUILD ?= build
CMAKE_ARGS ?=
# The benchmarks are built only for `make bench`.
BENCH ?= OFF
JOBS ?= $(shell nproc)

.PHONY: deps build run test bench clean

deps:
	./scripts/deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEL_BENCH=$(BENCH) $(CMAKE_ARGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./scripts/run.sh $(BUILD)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench:
	$(MAKE) build BENCH=ON
	./scripts/bench.sh $(BUILD)

clean:
	rm -rf $(BUILD)
