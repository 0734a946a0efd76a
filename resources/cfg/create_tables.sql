-- Run-time tables of a dynamic site, on MariaDB or MySQL: counters, the search index, users,
-- groups and their rights. Running the script again recreates them empty.
SET NAMES utf8mb4;

DROP TABLE IF EXISTS compteur;
CREATE TABLE compteur (
  Numcompteur INT NOT NULL PRIMARY KEY,
  ValCompteur INT NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

DROP TABLE IF EXISTS motcle;
CREATE TABLE motcle (
  NumMotCle INT NOT NULL PRIMARY KEY,
  NomMotCle VARCHAR(255) NOT NULL DEFAULT '',
  KEY nom (NomMotCle)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

DROP TABLE IF EXISTS motclecorrespondance;
CREATE TABLE motclecorrespondance (
  NumMotCle INT NOT NULL,
  Type INT NOT NULL DEFAULT 0,
  numpage INT NOT NULL DEFAULT 0,
  numligne INT NOT NULL DEFAULT 0,
  cpte INT NOT NULL DEFAULT 0,
  NomPage VARCHAR(255) NOT NULL DEFAULT '',
  nomligne VARCHAR(255) NOT NULL DEFAULT '',
  KEY motcle (NumMotCle)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

DROP TABLE IF EXISTS droittable;
CREATE TABLE droittable (
  numGroupe INT NOT NULL,
  NomTable VARCHAR(255) NOT NULL,
  Droits VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (numGroupe, NomTable)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

DROP TABLE IF EXISTS groupe;
CREATE TABLE groupe (
  numGroupe INT NOT NULL PRIMARY KEY,
  NomGroupe VARCHAR(255) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

DROP TABLE IF EXISTS groupecateg;
CREATE TABLE groupecateg (
  numGroupe INT NOT NULL,
  numCateg INT NOT NULL,
  PRIMARY KEY (numGroupe, numCateg)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- CodeAcces holds an Argon2id hash, checked by password_verify.
DROP TABLE IF EXISTS utilisateur;
CREATE TABLE utilisateur (
  numUtilisateur INT NOT NULL PRIMARY KEY,
  Nomutilisateur VARCHAR(255) NOT NULL,
  CodeAcces VARCHAR(255) NOT NULL DEFAULT '',
  numGroupe INT NOT NULL DEFAULT 0,
  UNIQUE KEY nom (Nomutilisateur)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
