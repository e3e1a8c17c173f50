#pragma once
// The saved state in the store's terms: the profile record by field name, its sets as
// records keyed by id text, and the reading of a stored record back, field by field.
//
// Reading never trusts the store: a value of the wrong type or out of range takes the
// new-profile value and a diagnostic names it; a missing value takes its default; a
// partner or unlocked hero that is no unit of the data is dropped alone.

#include "game/model/record/UserVO.h"
#include "platform/store/Store.h"

namespace profile_format {

using Json = qv::Store::Value;

Json toJson(UserVO& user);
Json idSetToJson(const HashMap<int>& set);

// Fills `user` from a stored profile record in the restore order of the profile.
void restore(UserVO& user, const Json& stored);
// The owned-equipment set; not an object reads empty (with a diagnostic).
HashMap<int> readIdSet(const Json* stored, const char* name);
// A stored stat set (stage id to [stars, best score]) or the armed items; kept as stored
// when it is a record, else empty (with a diagnostic).
Json readRecord(const Json* stored, const char* name);
// A stage id that opens stages: an int of at least 1, else 1 (with a diagnostic).
int readOpenId(const Json* stored, const char* name);

}  // namespace profile_format
