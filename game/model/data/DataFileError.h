#pragma once
// A data file that cannot be taken: where in the file (the element and its place among
// its siblings, or the line) and the value at fault. The loader adds the file's name.

#include <stdexcept>
#include <string>

class DataFileError : public std::runtime_error {
public:
    explicit DataFileError(const std::string& where) : std::runtime_error(where) {}
};
