// The first bytes of base64 DER read for what they hold: certificates, requests and public keys
// are published; private keys, keystores, encrypted keys and bytes no reader knows are not.
#include "team/secrets/credentials/der_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace team_secrets_der_values_test {

struct Case {
    std::string base64;
    bool published;
};

TEST(DerValues, PublishedMaterialByItsFirstMember) {
    const std::vector<Case> cases = {
        {"MIIDdzCCAl+gAwIBAgIEAgAAuTANBgkqhkiG9w0BAQUFADBa", true},   // a certificate
        {"MIICvDCCAaQCAQAwdzELMAkGA1UEBhMCUEwxDzANBgNVBAgM", true},   // a certificate request
        {"MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAu1SU", true},   // an RSA public key
        {"MIIBCgKCAQEAu1SU1LfVLPHCozMxH2Mo4lgOEePzNm0tRgeL", true},   // PKCS#1's public form
        {"MIIEvQIBADANBgkqhkiG9w0BAQEFAASCBKcwggSjAgEAAoIB", false},  // PKCS#8
        {"MIIEpAIBAAKCAQEA0Z3VS5JJcds3xfn/ygWyF8PbnGy0AHB7", false},  // PKCS#1's private form
        {"MIIKcQIBAzCCCjcGCSqGSIb3DQEHAaCCCigEggokMIIKIDCC", false},  // PKCS#12
        {"MIIFHDBOBgkqhkiG9w0BBQ0wQTApBgkqhkiG9w0BBQwwHAQI", false},  // an encrypted key
        {"MIIKJJDBw4lsJylDl1CPv+aTbNBXqHXBYtQ5LqsaL9p6AfJP", false},  // bytes no reader knows
        {"MIIDd", false},
    };
    for (const Case& c : cases) EXPECT_EQ(secrets::published_der(c.base64), c.published) << c.base64;
}

}  // namespace team_secrets_der_values_test
