#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0) {
            std::puts("usage: timeparcel [options]\n(the game window is not built yet)");
            return 0;
        }
    std::puts("Time Parcel: the game window is not built yet.");
    return 0;
}
