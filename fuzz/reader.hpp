// How the fuzz targets read their input.
#ifndef RILL_FUZZ_READER_HPP
#define RILL_FUZZ_READER_HPP

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

/// Reads the input front to back; past its end every byte is zero.
class reader {
public:
    reader(std::uint8_t const* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte() {
        if (size_ == 0)
            return 0;
        --size_;
        return *data_++;
    }
    std::size_t left() const { return size_; }
    /// Everything not read yet, as text.
    std::string rest() {
        std::string out(reinterpret_cast<char const*>(data_), size_);
        data_ += size_;
        size_ = 0;
        return out;
    }

private:
    std::uint8_t const* data_;
    std::size_t size_;
};

} // namespace fuzz

#endif // RILL_FUZZ_READER_HPP
