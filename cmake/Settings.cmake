# The settings of a build, as in: cmake --preset release -DPULSARA_IS_PRODUCTION=OFF
# The app reads them through platform/core/BuildSettings.h.

option(PULSARA_IS_PRODUCTION "OFF adds the debug console, test ads and the maintenance buttons" ON)

option(PULSARA_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
set(PULSARA_PREBUILT_ASSETS "" CACHE PATH "Use the sounds and pictures of another build folder")
set(PULSARA_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
