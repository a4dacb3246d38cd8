// Little-endian field-by-field encoding of the file records. The reader never
// reads past its buffer: every read reports whether the bytes were there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/model/fixed_text.h"

namespace tally {

class ByteWriter {
  public:
    void U8(std::uint8_t v) { out_.push_back(v); }
    // A whole field at a time, so that an encoder reserving its size once
    // appends without a capacity check for every byte.
    void I32(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        const std::uint8_t b[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                                   static_cast<std::uint8_t>(u >> 16),
                                   static_cast<std::uint8_t>(u >> 24)};
        out_.insert(out_.end(), b, b + 4);
    }
    void Zeros(std::size_t n) { out_.insert(out_.end(), n, 0); }
    template <std::size_t N>
    void Text(const FixedText<N>& text) {
        const auto& b = text.bytes();
        out_.insert(out_.end(), b.begin(), b.end());
    }
    void Bytes(std::span<const std::uint8_t> bytes) {
        out_.insert(out_.end(), bytes.begin(), bytes.end());
    }
    void Reserve(std::size_t n) { out_.reserve(out_.size() + n); }

    std::size_t size() const { return out_.size(); }
    const std::vector<std::uint8_t>& bytes() const { return out_; }
    std::vector<std::uint8_t> Take() { return std::move(out_); }

  private:
    std::vector<std::uint8_t> out_;
};

// Reads from a span that outlives the reader. Callers check `Has` before a
// record so that a record is taken whole or not at all.
class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t remaining() const { return bytes_.size() - pos_; }
    std::size_t position() const { return pos_; }
    bool Has(std::size_t n) const { return remaining() >= n; }

    // The unchecked reads below require Has() to have been confirmed.
    std::uint8_t U8() { return bytes_[pos_++]; }
    std::int32_t I32() {
        // Through a local pointer, so the compiler may merge the four loads:
        // stores to pos_ could otherwise alias the unsigned char bytes.
        const std::uint8_t* b = bytes_.data() + pos_;
        pos_ += 4;
        const std::uint32_t u =
            static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
            static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
        return static_cast<std::int32_t>(u);
    }
    template <std::size_t N>
    void Text(FixedText<N>& text) {
        text.SetBytes(reinterpret_cast<const char*>(bytes_.data() + pos_));
        pos_ += N;
    }
    void Skip(std::size_t n) { pos_ += n; }

    // A reader over the next n bytes, advancing this one past them.
    ByteReader Sub(std::size_t n) {
        ByteReader sub(bytes_.subspan(pos_, n));
        pos_ += n;
        return sub;
    }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

}  // namespace tally
