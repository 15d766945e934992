# make deps  - install the Debian packages that are missing (as root)
# make build - configure and build everything
# make test  - deps, build, run every test (the tests start the servers they need)
# make run   - deps, build, open the tool on the embedded sample database
# make bench - deps, build, run the benchmarks by hand

BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps build test run bench clean

deps:
	@tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

run: build
	@tools/run-tool.sh $(BUILD)

bench: build
	@tools/run-bench.sh $(BUILD)

clean:
	rm -rf $(BUILD)
