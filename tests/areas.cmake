varn_test(evolution_tests evolution varn_all)
varn_test(render_tests render varn_all)
varn_test(tools_tests tools varn_all)
varn_test(texts_tests texts varn_atlastexts)
