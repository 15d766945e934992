# make deps           - install the Debian packages that are missing (as root)
# make build          - configure and build everything with GCC, a Release build (warnings are errors)
# make build-clang    - the same with Clang, a RelWithDebInfo build, in build-clang/
# make build-sanitize - the same with AddressSanitizer and UndefinedBehaviorSanitizer (RelWithDebInfo), in build-sanitize/
# make test           - what CI runs: deps, the three builds, then side by side the tests of
#                       each build (they start the servers they need), the format check and clang-tidy
# make test-gcc, test-clang, test-sanitize - the tests of one build (build it first)
# make format-check   - the sources match .clang-format (tools/check-format.sh --fix formats them)
# make tidy           - clang-tidy over src/, tests/ and bench/ (needs build-clang)
# make run            - deps, build, open the tool on the embedded sample database
# make bench          - deps, build, run the benchmarks by hand

BUILD ?= build
CLANG_BUILD ?= build-clang
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)

# The project's own builds treat warnings as errors. The GCC build is a Release one, as a
# packager's is, since its optimiser warns of more at -O3; the Clang and sanitizer builds
# keep debug information for their reports. GCC_BUILD_TYPE=RelWithDebInfo gives a GCC
# build to debug.
GCC_BUILD_TYPE ?= Release
CONFIGURE = cmake -S . -DTALMORAN_WARNINGS_AS_ERRORS=ON
CTEST = ctest --output-on-failure -j $(JOBS) --test-dir
# The out-of-memory tests ask for more than AddressSanitizer hands out; it aborts on them.
SANITIZE_EXCLUDE = -LE huge-allocation

.PHONY: deps build build-clang build-sanitize test test-gcc test-clang test-sanitize \
        format-check tidy run bench clean

deps:
	@tools/install-deps.sh

build: deps
	$(CONFIGURE) -B $(BUILD) -DCMAKE_BUILD_TYPE=$(GCC_BUILD_TYPE)
	cmake --build $(BUILD) -j $(JOBS)

build-clang: deps
	$(CONFIGURE) -B $(CLANG_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(CLANG_BUILD) -j $(JOBS)

build-sanitize: deps
	$(CONFIGURE) -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALMORAN_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)

# The builds one after another, each on every core; then the checks at once, each one's
# output printed whole when it ends.
test: build build-clang build-sanitize
	$(MAKE) --no-print-directory -j 5 --output-sync=target test-gcc test-clang test-sanitize format-check tidy

test-gcc:
	$(CTEST) $(BUILD)

test-clang:
	$(CTEST) $(CLANG_BUILD)

test-sanitize:
	$(CTEST) $(SANITIZE_BUILD) $(SANITIZE_EXCLUDE)

format-check:
	@tools/check-format.sh

tidy:
	@tools/run-clang-tidy.sh $(CLANG_BUILD) $(JOBS)

run: build
	@tools/run-tool.sh $(BUILD)

bench: build
	@tools/run-bench.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(CLANG_BUILD) $(SANITIZE_BUILD)
