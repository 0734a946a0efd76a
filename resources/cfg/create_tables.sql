-- Run-time tables of a dynamic site, on MariaDB: counters, the search index, users, groups and
-- their rights. Running the script again makes what is missing and keeps every row: tables and
-- columns are added, never dropped. ovx_studio tells the rows the studio published (the mark of
-- the publication that last wrote them) from the rows entered on the site (0); it is invisible,
-- so that SELECT * and inserts without a column list see the tables as they always were.
SET NAMES utf8mb4;

CREATE TABLE IF NOT EXISTS compteur (
  Numcompteur INT NOT NULL PRIMARY KEY,
  ValCompteur INT NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS motcle (
  NumMotCle INT NOT NULL PRIMARY KEY,
  NomMotCle VARCHAR(255) NOT NULL DEFAULT '',
  ovx_studio BIGINT NOT NULL DEFAULT 0 INVISIBLE,
  KEY nom (NomMotCle)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS motclecorrespondance (
  NumMotCle INT NOT NULL,
  Type INT NOT NULL DEFAULT 0,
  numpage INT NOT NULL DEFAULT 0,
  numligne INT NOT NULL DEFAULT 0,
  cpte INT NOT NULL DEFAULT 0,
  NomPage VARCHAR(255) NOT NULL DEFAULT '',
  nomligne VARCHAR(255) NOT NULL DEFAULT '',
  ovx_studio BIGINT NOT NULL DEFAULT 0 INVISIBLE,
  KEY motcle (NumMotCle)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS droittable (
  numGroupe INT NOT NULL,
  NomTable VARCHAR(255) NOT NULL,
  Droits VARCHAR(255) NOT NULL DEFAULT '',
  ovx_studio BIGINT NOT NULL DEFAULT 0 INVISIBLE,
  PRIMARY KEY (numGroupe, NomTable)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS groupe (
  numGroupe INT NOT NULL PRIMARY KEY,
  NomGroupe VARCHAR(255) NOT NULL DEFAULT '',
  ovx_studio BIGINT NOT NULL DEFAULT 0 INVISIBLE
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS groupecateg (
  numGroupe INT NOT NULL,
  numCateg INT NOT NULL,
  ovx_studio BIGINT NOT NULL DEFAULT 0 INVISIBLE,
  PRIMARY KEY (numGroupe, numCateg)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- CodeAcces holds an Argon2id hash, checked by password_verify.
CREATE TABLE IF NOT EXISTS utilisateur (
  numUtilisateur INT NOT NULL PRIMARY KEY,
  Nomutilisateur VARCHAR(255) NOT NULL,
  CodeAcces VARCHAR(255) NOT NULL DEFAULT '',
  numGroupe INT NOT NULL DEFAULT 0,
  ovx_studio BIGINT NOT NULL DEFAULT 0 INVISIBLE,
  UNIQUE KEY nom (Nomutilisateur)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Members' logins that were not let in, counted by a hash of the name or of the address (each
-- counted before its password is checked, a login let in given back), with the time of the
-- last attempt counted (Unix seconds): the site's own, never published.
CREATE TABLE IF NOT EXISTS ovx_essais (
  Cle CHAR(64) NOT NULL PRIMARY KEY,
  Echecs INT NOT NULL DEFAULT 0,
  Dernier BIGINT NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Tables made by an earlier version get the columns they lack.
ALTER TABLE compteur
  ADD COLUMN IF NOT EXISTS ValCompteur INT NOT NULL DEFAULT 0;
ALTER TABLE motcle
  ADD COLUMN IF NOT EXISTS NomMotCle VARCHAR(255) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS ovx_studio BIGINT NOT NULL DEFAULT 0 INVISIBLE;
ALTER TABLE motclecorrespondance
  ADD COLUMN IF NOT EXISTS Type INT NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS numpage INT NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS numligne INT NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS cpte INT NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS NomPage VARCHAR(255) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS nomligne VARCHAR(255) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS ovx_studio BIGINT NOT NULL DEFAULT 0 INVISIBLE;
ALTER TABLE droittable
  ADD COLUMN IF NOT EXISTS Droits VARCHAR(255) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS ovx_studio BIGINT NOT NULL DEFAULT 0 INVISIBLE;
ALTER TABLE groupe
  ADD COLUMN IF NOT EXISTS NomGroupe VARCHAR(255) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS ovx_studio BIGINT NOT NULL DEFAULT 0 INVISIBLE;
ALTER TABLE groupecateg
  ADD COLUMN IF NOT EXISTS ovx_studio BIGINT NOT NULL DEFAULT 0 INVISIBLE;
ALTER TABLE utilisateur
  ADD COLUMN IF NOT EXISTS CodeAcces VARCHAR(255) NOT NULL DEFAULT '',
  ADD COLUMN IF NOT EXISTS numGroupe INT NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS ovx_studio BIGINT NOT NULL DEFAULT 0 INVISIBLE;
