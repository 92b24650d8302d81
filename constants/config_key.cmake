# Checks TOLM_CONFIG_KEY: its 32 bytes are the AES-256 key of the configuration document.
# Included by CMakeLists.txt; also runs alone (cmake -DTOLM_CONFIG_KEY=... -P config_key.cmake).
string(LENGTH "${TOLM_CONFIG_KEY}" tolm_config_key_length)
if(NOT tolm_config_key_length EQUAL 32)
  message(FATAL_ERROR "TOLM_CONFIG_KEY must be exactly 32 characters long (it is ${tolm_config_key_length}): "
                      "its 32 bytes are the AES-256 key of the configuration document")
endif()
