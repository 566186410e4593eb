// Declares the keys and types of a request, and finds where a request departs from them.
#pragma once

#include "sandbox/protocol/http.h"

#include <string>
#include <vector>

namespace sandbox {

struct Field;
using Fields = std::vector<Field>;

struct Shape
{
    enum class Kind { Text, Date, Timestamp, Integer, Real, Boolean, Object, List, Anything };

    Kind kind;
    // An object's members; for a list, one nameless field that stands for its elements.
    Fields fields;
    // The only texts allowed, if there are any.
    std::vector<std::string> choices;
    bool mayBeNull = false;
    bool mayBeAbsent = false;
};

struct Field
{
    std::string key;
    Shape shape;
};

namespace shapes {

inline const Shape text{Shape::Kind::Text};
// "2026-03-31"
inline const Shape date{Shape::Kind::Date};
// "2026-03-31T09:30:00.000Z"
inline const Shape timestamp{Shape::Kind::Timestamp};
// 3 but not 3.0
inline const Shape integer{Shape::Kind::Integer};
// 3.0 but not 3
inline const Shape real{Shape::Kind::Real};
inline const Shape boolean{Shape::Kind::Boolean};
inline const Shape anything{Shape::Kind::Anything};

Shape oneOf(std::vector<std::string> choices);
Shape object(Fields fields);
Shape listOf(Shape element);
Shape orNull(Shape shape);
Shape orAbsent(Shape shape);

} // namespace shapes

// The first departure from the shape, such as "body.items[0].rate is not a real number".
std::optional<std::string> findMismatch(const Json &value, const Shape &shape, const std::string &path);

} // namespace sandbox
