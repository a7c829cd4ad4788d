#pragma once

#include <stdexcept>
#include <string>

/// Raised when the save store cannot be used: it cannot be opened or written (folder not
/// writable, file locked by another run, disk full), or it is not open.
class SaveStoreError : public std::runtime_error {
 public:
  explicit SaveStoreError(const std::string& what) : std::runtime_error(what) {}
};

/// Raised when what is in the store cannot be read: a damaged database, a wrong password, a
/// failed authentication tag, or a value that is not the expected record. Only this kind of
/// failure makes the game move the store aside; the other kind leaves the file alone.
class SaveUnreadableError : public SaveStoreError {
 public:
  using SaveStoreError::SaveStoreError;
};
