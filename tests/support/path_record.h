// A path record for a test: started when made, its paths and vertices freed when it goes.
#pragma once
#include "draw/vector_paths.h"

struct Test_Path_Record {
    PATH_RECORD r;
    Test_Path_Record() { Start_Path_Record(&r); }
    ~Test_Path_Record() {
        Free_Path_Record(&r);
        Release_Path_Vertices(&r);
    }
    Test_Path_Record(const Test_Path_Record&) = delete;
    Test_Path_Record& operator=(const Test_Path_Record&) = delete;
};
