// The typed-decoding layer: a record declares its fields once (name, member, required / optional /
// defaulted) and one generic reader and one writer serve it, from an object or from an array of
// its values in declaration order. Messages follow one pattern everywhere: "missing field `x`",
// "duplicate field `x`", "unknown field `x`, expected ...", "invalid type: ..., expected ...".
//
// Declaring a record (after the struct, outside any namespace or inside `namespace json`):
//
//   template <> constexpr auto json::fields<Attachment>() {
//       return json::record("Attachment",
//           json::required("id", &Attachment::id),
//           json::optional("content_url", &Attachment::content_url));
//   }
//
// A string enumeration: `template <> constexpr auto json::variants<Level>()` returning
// `json::enumeration<Level>("Level", {{"full", Level::Full}, ...})`.
// Any other type gets its own `json::Codec<T>` specialisation with `expecting`, `decode` and `encode`.
//
// The layer's parts: core/json/codec.h (the codecs of values and containers), record.h,
// enumeration.h and entry.h; this header includes them all.
#pragma once

#include "core/json/codec.h"
#include "core/json/entry.h"
#include "core/json/enumeration.h"
#include "core/json/record.h"
