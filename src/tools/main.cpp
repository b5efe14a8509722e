#include <cstdio>

int main() {
    std::puts("usage: timeparcel-author COMMAND ...");
    return 0;
}
