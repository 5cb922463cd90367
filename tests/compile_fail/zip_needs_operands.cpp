// expect: zip needs the sequences to walk side by side
#include <rill/zip.hpp>

int main() {
    zip();
}
