TGZF9Hmk2xk=
T2BL/mis3Q4=
