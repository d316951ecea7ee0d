# The settings of a build, as in: cmake --preset release -DPULSARA_IS_PRODUCTION=OFF
# The app reads them through platform/core/BuildSettings.h.

option(PULSARA_IS_PRODUCTION "OFF adds the debug console, test ads, the house ad and the maintenance buttons" ON)

set(PULSARA_BASE_ADDRESS "http://127.0.0.1:8642" CACHE STRING "The web service: scheme and host, no path")
# Requests carry the user's id and library, which must not cross a network in the clear.
set(loopback "127\\.[0-9]+\\.[0-9]+\\.[0-9]+|localhost|\\[::1\\]")
if(NOT PULSARA_BASE_ADDRESS MATCHES "^(https://[][A-Za-z0-9.:-]+|http://(${loopback})(:[0-9]+)?)$")
    message(FATAL_ERROR "PULSARA_BASE_ADDRESS must be an https or a loopback address, without a path "
        "or a trailing slash: ${PULSARA_BASE_ADDRESS}")
endif()

set(PULSARA_BANNER_AD_UNIT "pulsara-banner" CACHE STRING "The banner's ad unit in production")
set(PULSARA_INTERSTITIAL_AD_UNIT "pulsara-interstitial" CACHE STRING "The interstitial's ad unit in production")
set(PULSARA_TEST_BANNER_AD_UNIT "test-banner" CACHE STRING "The ad network's test unit for a banner")
set(PULSARA_TEST_INTERSTITIAL_AD_UNIT "test-interstitial" CACHE STRING
    "The ad network's test unit for an interstitial")

# The settings panel has a button for each social page that has an address.
set(PULSARA_FACEBOOK_ADDRESS "" CACHE STRING "Web address of the app's Facebook page")
set(PULSARA_FACEBOOK_PAGE_NUMBER "" CACHE STRING "Number of that page, for Facebook's own app")
set(PULSARA_INSTAGRAM_ADDRESS "" CACHE STRING "Web address of the app's Instagram account")
set(PULSARA_INSTAGRAM_ACCOUNT "" CACHE STRING "Name of that account, for Instagram's own app")
set(PULSARA_TWITTER_ADDRESS "" CACHE STRING "Web address of the app's Twitter account")
set(PULSARA_TWITTER_ACCOUNT "" CACHE STRING "Name of that account, for Twitter's own app")

option(PULSARA_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
set(PULSARA_PREBUILT_ASSETS "" CACHE PATH "Use the sounds and pictures of another build folder")
set(PULSARA_RECORDINGS_DIR /usr/share/hydrogen/data/drumkits CACHE PATH "Where the sample packs are installed")
set(PULSARA_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
