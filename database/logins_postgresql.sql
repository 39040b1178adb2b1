-- Every login is a role in the group POS, which may read and write the tables.
-- Members of pos_admin add and drop logins through the functions below, and need no right to create roles.
CREATE ROLE pos NOLOGIN;
CREATE ROLE pos_admin NOLOGIN;

DO $$
BEGIN
  EXECUTE format('REVOKE ALL ON DATABASE %I FROM PUBLIC', current_database());
  EXECUTE format('GRANT CONNECT ON DATABASE %I TO pos', current_database());
END
$$;
REVOKE CREATE ON SCHEMA public FROM PUBLIC;
GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO pos;

-- Without a SCRAM verifier nobody can log on as the new role.
CREATE FUNCTION create_login(login text, verifier text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF login !~ '^[a-z][a-z0-9_]{0,15}$' THEN
    RAISE 'The name is not a plain identifier.';
  END IF;
  IF EXISTS (SELECT FROM pg_roles WHERE rolname = login) THEN
    RAISE 'The login % exists already.', login;
  END IF;
  EXECUTE format('CREATE ROLE %I %s PASSWORD %L', login,
                 CASE WHEN verifier IS NULL THEN 'NOLOGIN' ELSE 'LOGIN' END, verifier);
  EXECUTE format('COMMENT ON ROLE %I IS %L', login, 'Examora login');
END
$$;

-- Only for roles made by create_login: any other could be joined and then dropped.
CREATE FUNCTION join_pos(login text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF NOT EXISTS (SELECT FROM pg_roles
                 WHERE rolname = login AND shobj_description(oid, 'pg_authid') = 'Examora login') THEN
    RAISE 'There is no such login.';
  END IF;
  EXECUTE format('GRANT pos TO %I', login);
END
$$;

CREATE FUNCTION drop_login(login text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF NOT EXISTS (SELECT FROM pg_roles JOIN pg_auth_members ON member = pg_roles.oid
                 WHERE rolname = login AND roleid = 'pos'::regrole AND NOT (rolsuper OR rolcreaterole)) THEN
    RAISE 'There is no such login.';
  END IF;
  EXECUTE format('DROP ROLE %I', login);
END
$$;

REVOKE ALL ON FUNCTION create_login, join_pos, drop_login FROM PUBLIC;
GRANT EXECUTE ON FUNCTION create_login, join_pos, drop_login TO pos_admin;
