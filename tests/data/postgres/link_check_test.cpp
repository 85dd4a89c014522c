#include "data/postgres/link_check.h"

#include <gtest/gtest.h>

#include "data/errors.h"

namespace veyra::postgres {
namespace {

LinkFacts FactsOf(const std::string& server) {
  return CheckLink("/data/Calendar.mdb", {.Server = server});
}

TEST(LinkCheckTest, APasswordIsRefusedWhereverItStands) {
  for (const char* server :
       {"postgresql://desk:secret@server/houses", "postgresql://desk:s%65cret@server/houses",
        "postgresql://server/houses?password=secret", "postgresql://server/houses?pass%77ord=x",
        "host=server dbname=houses password=secret", "host=server password = 'a b'",
        "postgres://desk:secret@/houses", "postgresql:///houses?sslpassword=x"}) {
    try {
      FactsOf(server);
      ADD_FAILURE() << server;
    } catch (const DatabaseError& error) {
      EXPECT_EQ("/data/Calendar.mdb", error.report().File);
      EXPECT_NE(std::string::npos, error.report().Advice.English().find("~/.pgpass")) << server;
      EXPECT_EQ(std::string::npos, std::string(error.what()).find("secret")) << server;
    }
  }
}

TEST(LinkCheckTest, ALinkThatIsNotUnderstoodIsReported) {
  for (const char* server : {"postgresql://[::1", "hots=server", "just words", "host='x"}) {
    EXPECT_THROW(FactsOf(server), DatabaseError) << server;
  }
}

TEST(LinkCheckTest, AnotherMachineNeedsACheckedConnection) {
  for (const char* server :
       {"postgresql://server/houses", "host=10.0.0.5 dbname=houses",
        "postgresql://[fe80::1]/houses", "postgresql://localhost,server/houses",
        "host=localhost hostaddr=10.0.0.5", "postgresql://localhost.example/houses"}) {
    EXPECT_TRUE(FactsOf(server).IsRemote) << server;
    EXPECT_EQ("verify-full", FactsOf(server).Tls) << server;
  }
}

TEST(LinkCheckTest, ThisMachineDoesNot) {
  for (const char* server :
       {"postgresql:///houses", "postgresql://localhost/houses", "postgresql://127.0.0.1/houses",
        "postgresql://127.8.9.1/houses", "postgresql://[::1]/houses", "service=houses",
        "postgresql://%2Fvar%2Frun%2Fpostgresql/houses", "host=/run/postgresql dbname=houses",
        "host=localhost,/tmp"}) {
    EXPECT_FALSE(FactsOf(server).IsRemote) << server;
    EXPECT_EQ("", FactsOf(server).Tls) << server;
  }
}

TEST(LinkCheckTest, WhatTheLinkSaysItselfHolds) {
  const LinkFacts facts = FactsOf("postgresql://server/houses?sslmode=require");
  EXPECT_TRUE(facts.IsRemote);
  EXPECT_TRUE(facts.NamesTls);
  EXPECT_EQ("require", facts.Tls);
}

}  // namespace
}  // namespace veyra::postgres
