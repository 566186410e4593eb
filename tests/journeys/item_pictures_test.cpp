/*
 * Checks that a picture's download carries the session's token only to the user's own site, while
 * a picture from another server still arrives as a local file.
 */
#include "kit/pictures/remote_pictures.h"
#include "services/items/item_pictures.h"
#include "support/session/test_session.h"

using ItemPictures = SessionTest;

TEST_F(ItemPictures, OnlyTheSiteGetsTheToken)
{
    const sandbox::Response picture{.body = "P1 1 1 0\n"};
    sandbox::Server elsewhere;
    server.answer("/files/a.pbm", picture);
    elsewhere.answer("/files/a.pbm", picture);

    RemotePictures pictures(nullptr, std::bind_front(downloadItemPicture, std::cref(*session)));
    // The same path on two servers: the bare one belongs to the session's site, the full address
    // to the other.
    const QStringList addresses{"/files/a.pbm", elsewhere.site().resolved(QUrl("/files/a.pbm")).toString()};
    for (const QString &address : addresses) {
        pictures.request(address, "picture");
        settle();
        EXPECT_TRUE(pictures.fileOf(address).isLocalFile());
    }
    EXPECT_EQ(server.lastRequest("/files/a.pbm").header("Authorization"), server.token().toUtf8());
    EXPECT_EQ(elsewhere.lastRequest("/files/a.pbm").header("Authorization"), "");
}
