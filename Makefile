# Wraps CMake: `make run` sets up, builds the three programs and their texts
# and starts the suite in a working folder; `make test` sets up, builds with
# the tests and runs the whole test suite; `make bench` the benchmarks;
# `make package` the Debian package; `make dist` the source tarball of a
# release. (./start and ./test install make first, then call these.)
BUILD ?= build
# The package's own build folder, configured for its prefix /usr.
PACKAGE_BUILD ?= build-package
VERSION := $(shell sed -nE 's/^project.zel VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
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

.PHONY: run test bench package dist clean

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

# zel_VERSION_ARCH.deb in the package's build folder: the programs, texts,
# examples, manual pages and guide, installed under /usr.
package:
	./scripts/deps.sh package
	cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DZEL_BENCH=OFF \
	  -DCMAKE_INSTALL_PREFIX=/usr $(CMAKE_ARGS)
	cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target package

# zel-VERSION.tar.gz: the committed tree of HEAD in a folder zel-VERSION,
# for a machine without git.
dist:
	git archive --format=tar.gz --prefix=zel-$(VERSION)/ -o zel-$(VERSION).tar.gz HEAD

clean:
	rm -rf $(BUILD) $(PACKAGE_BUILD)
