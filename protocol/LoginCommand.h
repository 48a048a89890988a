#ifndef LOGINCOMMAND_H
#define LOGINCOMMAND_H

#include "BaseCommand.h"

class LoginCommand : public BaseCommand
{
public:
    LoginCommand();
};

#endif
