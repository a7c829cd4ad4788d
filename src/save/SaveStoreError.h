#pragma once

#include <stdexcept>
#include <string>

/// Raised when the save store, or a record in it, cannot be read: a damaged database, a
/// wrong password, a failed authentication tag, or a value that is not the expected record.
/// Also raised when the store file cannot be opened or written at all.
class SaveStoreError : public std::runtime_error {
 public:
  explicit SaveStoreError(const std::string& what) : std::runtime_error(what) {}
};
