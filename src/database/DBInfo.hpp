#pragma once
// One entry of the system database directory, as seven fixed-size text fields, and its
// line in the database list: exactly 91 characters, the database name, alias, comment,
// node name, drive, internal name and type left-aligned in columns of 9, 9, 31, 9, 3, 9
// and 21 characters (widths count UTF-8 characters). The key is the database name's text,
// trailing blanks included. A value class; used by one thread at a time.

#include "DirectoryApi.hpp"
#include "IString.hpp"
#include "NamedObject.hpp"

class DBInfo : public NamedObject {
public:
    static constexpr int lineLength = 91;

    explicit DBInfo(const admin::DirectoryEntry& entry);
    DBInfo(const DBInfo& other);
    DBInfo& operator=(const DBInfo& other);
    ~DBInfo() override;

    const char* className() const override { return "DBInfo"; }
    // Replaces line by this entry's 91-character list line and returns its characters.
    virtual char* formatLine(IString& line) const;

    char* alias() { return alias_; }
    char* comment() { return comment_; }
    char* intname() { return intname_; }
    char* drive() { return drive_; }
    char* dbname() { return dbname_; }
    char* nodename() { return nodename_; }
    char* dbtype() { return dbtype_; }
    const char* dbname() const { return dbname_; }
    const IString& key() const { return key_; }

    // Each copies at most the field's width (8, 30, 8, 2, 8, 8, 20 bytes) and returns the field.
    char* setAlias(const char* text);
    char* setComment(const char* text);
    char* setIntname(const char* text);
    char* setDrive(const char* text);
    char* setDbname(const char* text); // also sets the key
    char* setNodename(const char* text);
    char* setDbtype(const char* text);

private:
    char alias_[9];
    char comment_[31];
    char intname_[9];
    char drive_[3];
    char dbname_[9];
    char nodename_[9];
    char dbtype_[21];
    IString key_;
};

// The key of a directory entry, for the key-sorted set.
const IString& key(const DBInfo& info);
