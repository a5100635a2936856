# The interoperability test: the official MCP TypeScript SDK client drives the built server over
# stdio (tests/interop/client.mjs). setup.sh installs the SDK with `npm ci` from the pinned
# package-lock.json; without node, or before the SDK is installed, the test reports itself skipped.
find_program(VX_NODE node)
if(VX_NODE)
  add_test(NAME interop.sdk_client
           COMMAND "${VX_NODE}" "${PROJECT_SOURCE_DIR}/tests/interop/client.mjs" "$<TARGET_FILE:vx-mcp>")
  set_tests_properties(interop.sdk_client PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
else()
  message(STATUS "node not found: the MCP SDK interop test is left out")
endif()
