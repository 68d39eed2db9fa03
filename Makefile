# Wraps CMake: `make run` sets up, builds the three programs and their texts
# and starts the suite in a working folder; `make test` sets up, builds with
# the tests and runs the whole test suite; `make bench` the benchmarks.
BUILD ?= build
CMAKE_ARGS ?=
JOBS ?= $(shell nproc)

# configure,OPTIONS: the build folder, with the options of the command
# (CMAKE_ARGS after them, so that they can be overridden).
configure = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(1) $(CMAKE_ARGS)

# prepare,PACKAGES,OPTIONS: the packages of that set of scripts/deps.sh
# installed, then the build folder configured with the options and built.
define prepare
./scripts/deps.sh $(1)
$(call configure,$(2))
cmake --build $(BUILD) -j $(JOBS)
endef

.PHONY: run test bench clean

run:
	$(call prepare,run,-DBUILD_TESTING=OFF -DZEL_BENCH=OFF)
	./scripts/run.sh $(BUILD)

test:
	$(call prepare,test,-DBUILD_TESTING=ON -DZEL_BENCH=OFF)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The benchmarks time window programs of the tests too (keyecho).
bench:
	$(call prepare,bench,-DBUILD_TESTING=ON -DZEL_BENCH=ON)
	./scripts/bench.sh $(BUILD)

clean:
	rm -rf $(BUILD)
