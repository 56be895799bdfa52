#pragma once
// What a program editor keeps of its program's place on the network: the
// site it came from, its name there, the FTP site and account to upload it
// to, and whether its saves are handed to the upload window (OnlineCB).

#include <QString>

struct OnlineAccess {
    QString mDwnURL;  // the site the program came from
    QString mUpName;  // its file name on the site
    QString mFtpURL;  // the site it is uploaded to
    QString mFtpUsr;
    QString mFtpPwd;  // held in memory only; never shown or logged
    bool online = false;  // OnlineCB ticked
};
