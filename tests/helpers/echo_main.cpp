// Smallest spawnable helper: writes its arguments to stdout, one per line, so a test can check
// that helper executables are built and reachable through their VX_HELPER_* path.
#include <cstdio>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) std::puts(argv[i]);
    return 0;
}
