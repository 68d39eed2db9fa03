# Wraps CMake: `make run` sets up, builds the three programs and their texts
# and starts the suite in a working folder; `make test` sets up, builds with
# the tests and runs the whole test suite; `make bench` the benchmarks.
BUILD ?= build
CMAKE_ARGS ?=
JOBS ?= $(shell nproc)

# configure,OPTIONS: the build folder, with the options of the command
# (CMAKE_ARGS after them, so that they can be overridden).
configure = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(1) $(CMAKE_ARGS)

.PHONY: run test bench clean

run:
	./scripts/deps.sh run
	$(call configure,-DBUILD_TESTING=OFF -DZEL_BENCH=OFF)
	cmake --build $(BUILD) -j $(JOBS)
	./scripts/run.sh $(BUILD)

test:
	./scripts/deps.sh test
	$(call configure,-DBUILD_TESTING=ON -DZEL_BENCH=OFF)
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The benchmarks time window programs of the tests too (keyecho).
bench:
	./scripts/deps.sh bench
	$(call configure,-DBUILD_TESTING=ON -DZEL_BENCH=ON)
	cmake --build $(BUILD) -j $(JOBS)
	./scripts/bench.sh $(BUILD)

clean:
	rm -rf $(BUILD)
