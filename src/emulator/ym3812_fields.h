// The kinds of the fields of the YM3812 core's state. Each record of the
// state (an operator, a channel, the chip) is made from one list of its
// fields, FIELD(kind, type, name, value at reset), and so is the comparison
// of two states: a field added to a list is in the record and compared as
// its kind says, and cannot be left out of either.
#ifndef FM_LUKIJA_YM3812_FIELDS_H
#define FM_LUKIJA_YM3812_FIELDS_H

#include <array>
#include <cstddef>
#include <type_traits>

enum class Ym3812FieldKind {
    course,  // carried from sample to sample, by advance() as by generate()
    output,  // an operator's last output, which only the samples make
    cache,   // found again from the other fields
};

// Whether two states are compared in their operators' outputs too: a start
// rendered from must be the same in them; what advance() makes, without the
// samples, cannot be.
enum class Ym3812Outputs { compared, ignored };

constexpr bool compared(Ym3812FieldKind kind, Ym3812Outputs outputs) {
    return kind == Ym3812FieldKind::course || (kind == Ym3812FieldKind::output && outputs == Ym3812Outputs::compared);
}

#define YM3812_DECLARE_FIELD(kind, type, name, reset) type name = reset;
#define YM3812_SAME_FIELD(kind, type, name, reset) \
    &&(!compared(Ym3812FieldKind::kind, outputs) || same_fields(a.name, b.name, outputs))

// A field that is a number, or an array of records or of numbers; a record
// is compared by the same_fields made from its list.
template <typename T>
bool same_fields(const T& a, const T& b, Ym3812Outputs) {
    static_assert(std::is_scalar_v<T>, "a record's same_fields is declared before it is compared");
    return a == b;
}

template <typename T, size_t N>
bool same_fields(const std::array<T, N>& a, const std::array<T, N>& b, Ym3812Outputs outputs) {
    for (size_t i = 0; i < N; ++i)
        if (!same_fields(a[i], b[i], outputs)) return false;
    return true;
}

#endif
