# The two commands a person needs: `make run` and `make test`.
BUILD := build

.PHONY: run test dist host win64 win32 unit e2e art deps clean format

run:
	@scripts/install-deps.sh windows e2e
	@$(call configure,win64,mingw-x86_64)
	@cmake --build $(BUILD)/win64 --target Tapwick
	@scripts/run.sh $(BUILD)/win64/Tapwick.exe

test:
	@scripts/install-deps.sh
	@scripts/test.sh

# The release files in dist/: zips, installers, SHA256SUMS, winget manifests (scripts/dist.sh).
dist:
	@scripts/install-deps.sh windows dist
	@BUILD=$(BUILD) scripts/dist.sh

host:
	@cmake -S . -B $(BUILD)/host -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
	@cmake --build $(BUILD)/host

# configure,NAME,TOOLCHAIN: the release build folder $(BUILD)/NAME for cmake/TOOLCHAIN.cmake.
configure = cmake -S . -B $(BUILD)/$(1) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/$(2).cmake >/dev/null

win64:
	@$(call configure,win64,mingw-x86_64)
	@cmake --build $(BUILD)/win64

win32:
	@$(call configure,win32,mingw-i686)
	@cmake --build $(BUILD)/win32

unit: host
	@$(BUILD)/host/unit_tests

# Redraws the icons and button pictures in resources/.
art: host
	@$(BUILD)/host/draw_art resources

e2e: win64
	@tests/e2e/run.sh $(BUILD)/win64

format:
	@clang-format -i $$(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp')

clean:
	rm -rf $(BUILD) dist
