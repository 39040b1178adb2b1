#pragma once

#include <QString>

// The forms in which the engines keep a password. Both are made here, so that no statement carries one.
namespace sql {

enum class hash_effort { interactive, least };

// Empty when there is not enough memory.
QString argon2_hash(const QString& password, hash_effort effort = hash_effort::interactive);
bool matches_argon2_hash(const QString& password, const QString& hash);

// PostgreSQL's SCRAM-SHA-256 verifier (RFC 5803).
QString scram_verifier(const QString& password);

}  // namespace sql
