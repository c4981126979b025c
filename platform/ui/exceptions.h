// The class library's exceptions the design code raises: an index outside an array, an
// OLE failure with its HRESULT, a file that cannot be read.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/win/export.h"
#include "platform/win/win_types.h"

class ZEV_API CException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ZEV_API CInvalidArgException : public CException {
public:
    CInvalidArgException() : CException("invalid argument") {}
};

class ZEV_API COleException : public CException {
public:
    explicit COleException(HRESULT sc) : CException("OLE error"), m_sc(sc) {}
    HRESULT m_sc;
};

class ZEV_API CFileException : public CException {
public:
    explicit CFileException(std::string fileName)
        : CException("file error: " + fileName), m_strFileName(std::move(fileName)) {}
    std::string m_strFileName;
};

// Element access of a growable array that raises the invalid-argument exception.
template <class Vector>
auto& AfxCheckedAt(Vector& v, long long index) {
    if (index < 0 || static_cast<unsigned long long>(index) >= v.size()) throw CInvalidArgException();
    return v[static_cast<std::size_t>(index)];
}
