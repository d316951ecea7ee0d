# The front door to the CMake presets. `make run` and `make test` need nothing but Debian 12.

JOBS ?= $(shell nproc)
BIN := build/release/bin
SOURCES = $(shell find $(wildcard src tools tests bench) -name '*.cpp' -o -name '*.h')

# $(call build,preset[,targets])
define build
	@test -f build/$(1)/build.ninja || cmake --preset $(1)
	cmake --build --preset $(1) --parallel $(JOBS) $(if $(2),--target $(2))
endef

.PHONY: all run test test-fonts test-sanitize test-threads test-smoke test-monkey test-kills bench screenshots lint format format-check packages clean
.NOTPARALLEL:

all: packages
	$(call build,release)

# The app, with the development web service beside it.
run: packages
	$(call build,release,pulsara pulsara-webservice)
	scripts/run $(BIN)

test: all
	ctest --preset release --parallel $(JOBS)

# The tests that draw names, with the machine's fonts and with each family hidden that fills in for a
# character which the app's fonts lack.
test-fonts: all
	scripts/test-fonts build/release $(JOBS)

# The same tests under AddressSanitizer and UBSan, on the sounds and pictures of the release build.
test-sanitize: all
	$(call build,sanitize,pulsara-tests)
	ctest --preset sanitize --parallel $(JOBS)

# The sound pool's threads under ThreadSanitizer.
test-threads: packages
	$(call build,release,pulsara-thread-tests)
	setarch --addr-no-randomize $(BIN)/pulsara-thread-tests

# The real app on a display of its own: a click on the snare must make a sound.
test-smoke: packages
	$(call build,release,pulsara)
	scripts/smoke $(BIN)

# The monkey at length, under the sanitizers. For one seed again: make test-monkey SEEDS=7
SEEDS ?= $(shell seq 20)
MONKEY_SECONDS ?= 3600
test-monkey: all
	$(call build,sanitize,pulsara-tests)
	scripts/monkey build/sanitize $(JOBS) $(MONKEY_SECONDS) $(SEEDS)

# Kills the real app 200 times while it saves. It needs the right to trace a child process.
test-kills: packages
	$(call build,release,pulsara pulsara-tests)
	$(BIN)/pulsara-tests --gtest_filter='KillTest.*' --gtest_also_run_disabled_tests

bench: packages
	$(call build,release,pulsara-bench)
	$(BIN)/pulsara-bench

screenshots: packages
	$(call build,release,pulsara-screenshots)
	$(BIN)/pulsara-screenshots
	@echo "The pictures are in build/release/screenshots."

lint: format-check all
	$(call build,release,all_qmllint)
	scripts/tidy $(JOBS)

format: packages
	@clang-format -i $(SOURCES)

format-check: packages
	@clang-format --dry-run -Werror $(SOURCES)
	@scripts/check-layers

packages:
	@scripts/install-packages

clean:
	rm -rf build
